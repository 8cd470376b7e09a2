# The game reads <build>/assets. Pictures, sounds and levels are baked into it; templates, animations and tables are
# read as they are written, through links, so editing one needs no build at all.
set(baked ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${baked})
foreach(folder templates animations tables)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${baked}/${folder} SYMBOLIC)
endforeach()
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests ${CMAKE_BINARY_DIR}/test-sources SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/dev/soak/flows ${CMAKE_BINARY_DIR}/sweep-flows SYMBOLIC)

# The bakers work out for themselves what has changed.
add_custom_target(assets ALL)
foreach(kind sprites sounds)
  if(EXISTS ${CMAKE_SOURCE_DIR}/dev/bake/${kind}.mjs)
    add_custom_target(${kind} COMMAND ${NODE} dev/bake/${kind}.mjs assets ${baked}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Baking ${kind}")
    add_dependencies(assets ${kind})
  endif()
endforeach()

# Levels are expanded from their sources by a tool of this build.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/levels ${CMAKE_BINARY_DIR}/level-sources SYMBOLIC)
file(GLOB level_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/levels.stamp
  COMMAND vireo-expand-levels ${CMAKE_SOURCE_DIR}/assets/levels ${baked}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/levels.stamp
  DEPENDS vireo-expand-levels ${level_sources} COMMENT "Building levels")
add_custom_target(levels DEPENDS ${CMAKE_BINARY_DIR}/levels.stamp)
add_dependencies(assets levels)
