#include "app/DesktopFrontEnd.h"

#include <ostream>

#include "app/ExitCode.h"

namespace app {

// This build has no window; the desktop front end replaces this definition.
int RunDesktop(const StartOptions& /*options*/, std::ostream& err) {
  err << "warrior: desktop front end not available in this build; run a script with `warrior run --script "
         "FILE`\n";
  return kExitFailed;
}

}  // namespace app
