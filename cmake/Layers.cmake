# One static library per layer folder. Sources are picked up from the folder
# itself (and its sub-folders), except the programs' entry points under
# programs/, so adding a file to a layer needs no edit here.
function(rl_add_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/${dir}/programs/")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
  list(FILTER headers EXCLUDE REGEX "/${dir}/programs/")
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARGN}
      Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
    rl_layer_pch(${name})
    if(RL_FUZZ)
      # The fuzz build compiles only the layers its targets link.
      set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
  else()
    # A layer with nothing in it yet still takes its place in the chain.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN}
      Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
  endif()
endfunction()

# Adds every direct sub-folder of dir that holds a CMakeLists.txt.
function(rl_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()
