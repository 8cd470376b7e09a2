# The game reads <build>/assets. Pictures, sounds and levels are baked into it; templates, animations and tables are
# read as they are written, through links, so editing one needs no build at all.
set(baked ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${baked})
foreach(folder templates animations tables)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${baked}/${folder} SYMBOLIC)
endforeach()
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests ${CMAKE_BINARY_DIR}/test-sources SYMBOLIC)

# The bakers work out for themselves what has changed.
add_custom_target(assets ALL)
foreach(kind sprites sounds)
  if(EXISTS ${CMAKE_SOURCE_DIR}/dev/bake/${kind}.mjs)
    add_custom_target(${kind} COMMAND ${NODE} dev/bake/${kind}.mjs assets ${baked}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Baking ${kind}")
    add_dependencies(assets ${kind})
  endif()
endforeach()
