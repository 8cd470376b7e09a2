# Every library is installed by tools/setup; none is copied in.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
# The English dictionary that the wording test reads, without its extension.
find_file(ENGLISH_DICTIONARY en_US.dic PATHS /usr/share/hunspell REQUIRED)
cmake_path(REMOVE_EXTENSION ENGLISH_DICTIONARY)
foreach(package Threads glm fmt spdlog CLI11 nlohmann_json pugixml PNG CURL OpenSSL SQLite3 GTest benchmark)
  find_package(${package} REQUIRED)
endforeach()
find_program(NODE node REQUIRED)

# SDL's feature-test macros change nothing for C++ but would keep the precompiled header from being used.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
