# Read by ctest after the discovered tests. When the sanitizer meets a block of dynamic thread-locals that lies 16 bytes
# into a page, it takes the 16 bytes before it for a header of the C library's and reads the block's range from them.
# The software graphics driver's block comes from the sanitizer's own heap, where those bytes are a chunk's header: the
# range is then not memory at all, and the leak checker crashes as it scans it at the exit, after the test has passed.
# Where the block lands depends on all that was allocated before it, so it moves with the command line and the code; in
# this test it lands there. The driver's thread-locals hold nothing of ours, so the test goes without that tracking.
set_tests_properties(Drawing.ChangedPixelsReachThePictureAndLeaveTheSpriteAlone PROPERTIES ENVIRONMENT_MODIFICATION
                     "ASAN_OPTIONS=string_append::intercept_tls_get_addr=0")
