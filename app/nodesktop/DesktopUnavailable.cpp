#include <ostream>

#include "app/desktop/DesktopFrontEnd.h"
#include "app/start/ExitCode.h"

namespace app {

// Built with WARRIOR_BUILD_DESKTOP=OFF: there is no window to open, only the headless runner.
int RunDesktop(const StartOptions& options, std::ostream& err) { return RunDesktop(options, {}, err, err); }

int RunDesktop(const StartOptions& /*options*/, const DesktopOptions& /*desktop*/, std::ostream& /*out*/,
               std::ostream& err) {
  err << "warrior: desktop front end not available in this build; run a script with `warrior run --script "
         "FILE`\n";
  return kExitFailed;
}

}  // namespace app
