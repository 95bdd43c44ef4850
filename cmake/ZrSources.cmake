# Each folder's sources are globbed, so adding a file needs no edit here.
function(zr_collect_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

function(zr_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
