# The fuzz targets are part of every build, for the test that replays their findings. tools/fuzz sets LIBFUZZER, which
# adds the fuzzer itself and instruments the code that reads outside input; the rest stays quick to compile.
vireo_library(vireo_fuzz_targets OBJECT DIRS dev/fuzz EXCEPT "/main/" PUBLIC vireo_driver vireo_scripted_server)

set(LIBFUZZER "" CACHE FILEPATH "libFuzzer's archive without a main(), to build vireo-fuzz")
if(LIBFUZZER)
  vireo_sources(readers "src/engine/io;src/board/level;src/minigames/shared"
    "/(Http|Crypto|Files|DataFolder|Prefs|Settings)\\.cpp")
  vireo_sources(users "src/board;src/rules;src/obstacles;src/team" "/level/")
  set_property(SOURCE ${readers} ${users} APPEND PROPERTY COMPILE_OPTIONS
    -g1 -fsanitize=address,undefined -fno-sanitize=vptr,null,alignment,pointer-overflow -fno-sanitize-recover=all
    -fsanitize-coverage=trace-pc)
  set_property(SOURCE ${readers} APPEND PROPERTY COMPILE_OPTIONS -O1 -fsanitize-coverage=trace-cmp)
  set_property(SOURCE ${readers} ${users} PROPERTY SKIP_PRECOMPILE_HEADERS ON)

  vireo_program(vireo-fuzz DIRS dev/fuzz/main LINK vireo_fuzz_targets vireo_driver ${whole_game} ${LIBFUZZER})
  target_compile_options(vireo-fuzz PRIVATE -O2)
  target_link_options(vireo-fuzz PRIVATE -fsanitize=address,undefined -Wl,--wrap=__sanitizer_cov_trace_pc)
  # The level tool links instrumented code too, with no fuzzer to report to.
  target_sources(vireo-expand-levels PRIVATE dev/fuzz/main/Coverage.cpp)
  target_link_libraries(vireo-expand-levels PRIVATE ${LIBFUZZER})
  target_link_options(vireo-expand-levels PRIVATE -fsanitize=address,undefined -Wl,--wrap=__sanitizer_cov_trace_pc)
  set_property(TARGET vireo-fuzz PROPERTY ENABLE_EXPORTS ON)  # The sanitizer looks up the hooks of libFuzzer.
endif()
