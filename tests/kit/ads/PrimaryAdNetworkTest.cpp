#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "kit/ads/AdSimulation.h"
#include "kit/ads/PrimaryAdNetwork.h"

namespace kit {
namespace {

using ::testing::ElementsAre;

class PrimaryAdNetworkTest : public ::testing::Test {
 protected:
  ~PrimaryAdNetworkTest() override { engine.Shutdown(); }
  void Seconds(double s) {
    for (double t = 0; t < s - 1e-9; t += 0.1) engine.Step(0.1);
  }
  AdSimulation& Sim() { return engine.Context<AdSimulation>(); }

  engine::Engine engine;
};

TEST_F(PrimaryAdNetworkTest, ReportsItsStartWhenTheSettingsSay) {
  Sim().primaryAdapters = {{"first", AdapterState::Ready}, {"second", AdapterState::NotReady}};
  PrimaryAdNetwork network(engine);
  std::vector<std::string> reported;
  network.Initialize([&](const InitializationStatus& status) {
    for (const AdapterStatus& a : status.adapterStatusMap) reported.push_back(a.name);
  });
  network.Initialize([&](const InitializationStatus&) { reported.push_back("again"); });
  Seconds(0.4);
  EXPECT_FALSE(network.Initialized());
  Seconds(0.2);
  EXPECT_THAT(reported, ElementsAre("first", "second")) << "in the network's order, once";

  Sim().primaryInitialization = InitializationReport::Never;
  PrimaryAdNetwork silent(engine);
  bool heard = false;
  silent.Initialize([&](const InitializationStatus&) { heard = true; });
  Seconds(5.0);
  EXPECT_FALSE(heard);
  Sim().primaryInitialization = InitializationReport::Now;
  Seconds(0.1);
  EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace kit
