/*
 * Writes play as script lines, each preceded by the number of frames that ran since the line
 * before. The caller runs BeforeFrame, the frame and then AfterFrame, so an input lands ahead of
 * the frame that receives it. Inputs from the channels and from widgets both go through Line,
 * which writes out the frame count first. Finish adds the closing expectations, after which Line
 * writes nothing.
 */
#include "app/runner/PlayRecorder.h"

#include <ostream>
#include <sstream>

#include "app/runner/AxisChannel.h"
#include "app/runner/KeyChannel.h"
#include "app/runner/ScriptText.h"
#include "app/start/ProfileListing.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/WidgetKind.h"

namespace app {

PlayRecorder::PlayRecorder(std::ostream& out, std::uint64_t seed, std::int64_t clockTicks,
                           const engine::KeyValueStore& profile, double frameSeconds)
    : out_(out) {
  // The exact comparison works because the default argument is the same expression; another length
  // is named in the replay command.
  const bool usual = frameSeconds == 1.0 / 60.0;
  out_ << "# Play recorded in the warrior window. Replay it with: warrior run --memory"
       << (usual ? std::string() : " --dt " + ScriptText::FormatFloat(static_cast<float>(frameSeconds)))
       << " --script FILE\n"
       << "seed " << seed << '\n'
       << "clock " << clockTicks << '\n';
  std::ostringstream keys;
  ProfileListing::Print(profile, keys);
  std::istringstream lines(keys.str());
  for (std::string line; std::getline(lines, line);) out_ << "pref " << line << '\n';
  out_.flush();
  // Channels are read in the order they are watched, so before one frame the key lines precede the
  // axis lines.
  Watch(std::make_unique<KeyChannel>());
  Watch(std::make_unique<AxisChannel>());
}

PlayRecorder::~PlayRecorder() = default;

void PlayRecorder::Watch(std::unique_ptr<InputChannel> channel) { channels_.push_back(std::move(channel)); }

void PlayRecorder::BeforeFrame(engine::Engine& engine) {
  // The list is kept between frames, so without this the previous frame's inputs would be written
  // again.
  pending_.clear();
  for (const auto& channel : channels_) channel->Read(engine, pending_);
  for (const auto& words : pending_) Line(words);
}

void PlayRecorder::Widget(const engine::Component& widget) {
  if (std::optional<std::vector<std::string>> words = WidgetLine(widget)) Line(*words);
}

void PlayRecorder::FlushFrames() {
  // Inputs given before the same frame follow each other with no `frames` line between them.
  if (frames_ == 0) return;
  out_ << "frames " << frames_ << '\n';
  frames_ = 0;
}

void PlayRecorder::Line(const std::vector<std::string>& words) {
  if (finished_ || words.empty()) return;
  // The count must go out before the input: a tap after 212 frames gives `frames 212`, then the
  // `tap` line.
  FlushFrames();
  for (std::size_t i = 0; i < words.size(); ++i) out_ << (i == 0 ? "" : " ") << ScriptText::Word(words[i]);
  out_ << '\n';
  // Flushing each line keeps the recording usable up to the last input if the program stops
  // without Finish.
  out_.flush();
}

void PlayRecorder::Finish(const engine::KeyValueStore& profile, const std::vector<kit::AnalyticsEvent>& analytics) {
  if (finished_) return;
  // The last frames have to be replayed before the expectations, or those would be checked too
  // early.
  FlushFrames();
  out_ << "# Where the recording ended.\n";
  for (const auto& [key, value] : profile.Entries()) {
    std::string shown;
    if (const std::int32_t* i = value.AsInt()) {
      shown = std::to_string(*i);
    } else if (const float* f = value.AsFloat()) {
      shown = ScriptText::FormatFloat(*f);
    } else {
      shown = ScriptText::Quote(*value.AsString());  // quoted, so a text "absent" is not a missing key
    }
    out_ << "expect pref " << ScriptText::Word(key) << " == " << shown << '\n';
  }
  // Each distinct event with how many events have its name and parameters, as `count` counts them.
  std::map<std::string, std::size_t> counts;
  for (const kit::AnalyticsEvent& event : analytics) {
    std::string words = ScriptText::Word(event.name);
    for (const auto& [name, value] : event.params) words += " " + ScriptText::Word(name + "=" + value);
    // The spelled words serve as the key, so repeats of an event add no second line, and the map
    // puts the lines in a fixed order.
    if (counts.contains(words)) continue;
    std::size_t matching = 0;
    for (const kit::AnalyticsEvent& other : analytics) {
      // Extra parameters on the other event don't prevent a match. With events `buy x=1` and `buy
      // x=1 y=2`, the first counts 2 and the second 1.
      bool all = other.name == event.name;
      for (const auto& [name, value] : event.params) {
        const auto it = other.params.find(name);
        all = all && it != other.params.end() && it->second == value;
      }
      matching += all ? 1 : 0;
    }
    counts[words] = matching;
  }
  for (const auto& [words, count] : counts) out_ << "expect count analytics " << words << " == " << count << '\n';
  out_.flush();
  finished_ = true;
}

std::optional<std::vector<std::string>> PlayRecorder::WidgetLine(const engine::Component& widget) {
  const engine::WidgetKind* kind = engine::WidgetKind::Of(widget);
  if (kind == nullptr || kind->state == nullptr) return std::nullopt;
  const std::string path = widget.Object().Path();
  // The state is read after the player's action, so a toggle, slider or text field gives its new
  // value, which the replay then sets.
  const engine::Value state = kind->state(widget);
  if (kind->tap != nullptr) return std::vector<std::string>{"tap", path};
  if (kind->toggle != nullptr) return std::vector<std::string>{"toggle", path, std::string(kind->Word(state.Or(false)))};
  if (kind->slide != nullptr) return std::vector<std::string>{"slide", path, ScriptText::FormatFloat(state.Or(0.0f))};
  if (kind->type != nullptr) return std::vector<std::string>{"type", path, state.Or(std::string())};
  return std::nullopt;
}

}  // namespace app
