#include "app/cli/ProfileTool.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <string>
#include <system_error>

#include "app/start/ExitCode.h"
#include "app/start/ProfileListing.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreError.h"

namespace app {

namespace {

// Opening creates a missing file, which a tool that only looks must not do.
bool Exists(const std::filesystem::path& file, std::ostream& err) {
  std::error_code error;
  if (std::filesystem::exists(file, error)) return true;
  err << "no profile at " << file.string() << '\n';
  return false;
}

bool IsYes(std::string answer) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  answer.erase(answer.begin(), std::find_if_not(answer.begin(), answer.end(), blank));
  answer.erase(std::find_if_not(answer.rbegin(), answer.rend(), blank).base(), answer.end());
  std::transform(answer.begin(), answer.end(), answer.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return answer == "y" || answer == "yes";
}

}  // namespace

int ProfileTool::Show(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  if (!Exists(file, err)) return kExitOk;
  try {
    // Only reads: never writes or holds the file, so it works while a game runs on it.
    const engine::KeyValueStore store = engine::KeyValueStore::ReadFile(file);
    ProfileListing::Print(store, out);
  } catch (const engine::StoreError& e) {
    err << e.what() << '\n';
    return kExitStore;
  }
  return kExitOk;
}

int ProfileTool::Reset(const std::filesystem::path& file, bool yes, std::istream& in, std::ostream& out,
                       std::ostream& err) {
  if (!Exists(file, err)) return kExitOk;
  try {
    // Open before asking: a file that is not ours, or that a game is using, is refused without a
    // question and never written.
    engine::KeyValueStore store = engine::KeyValueStore::OpenFile(file);
    if (!yes) {
      out << "Erase the profile at " << file.string() << "? [y/N] " << std::flush;
      std::string answer;
      const bool answered = static_cast<bool>(std::getline(in, answer));
      if (!answered || !IsYes(answer)) {
        out << (answered ? "" : "\n") << "Not erased.\n";
        return kExitFailed;
      }
    }
    const std::size_t keys = store.Entries().size();
    store.DeleteAll();
    store.Commit();
    if (!store.LastError().empty()) {
      err << "the profile at " << file.string() << " could not be erased: " << store.LastError() << '\n';
      return kExitStore;
    }
    out << "Erased " << keys << (keys == 1 ? " key" : " keys") << " from the profile at " << file.string()
        << ".\n";
  } catch (const engine::StoreError& e) {
    err << e.what() << '\n';
    return kExitStore;
  }
  return kExitOk;
}

}  // namespace app
