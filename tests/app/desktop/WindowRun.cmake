# What a test of the real window sets up first: an empty WORK folder, then an environment in which
# the game reads no user's profile or content and needs neither a sound card nor a GPU.
# XVFB_RUN is set when Xvfb can be run, else empty.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{XDG_DATA_HOME} "${WORK}/data")
unset(ENV{WARRIOR_CONTENT})
set(ENV{SDL_AUDIODRIVER} "dummy")
set(ENV{LIBGL_ALWAYS_SOFTWARE} "1")
# In the address-sanitizer build: D-Bus (which SDL talks to) and the GL driver, unloaded before the
# leak check runs, leave blocks that no suppression can name. Our own code's leaks are the unit tests'.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
find_program(XVFB_RUN xvfb-run)
find_program(XAUTH xauth)
if(NOT XAUTH)
  set(XVFB_RUN "")
endif()
