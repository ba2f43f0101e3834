include(GoogleTest)

# Collects the C++ sources in and below the given folders.
function(tessan_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# tessan_add_tests(NAME [SECONDS n] FOLDERS ... LIBRARIES ... [PRECOMPILE header...]): one test program. Each of its tests
# runs in a process of its own. SECONDS, what one of its tests takes in an optimised build, starts the longer programs'
# tests first. PRECOMPILE names the headers that most of its sources include, to be read once for the whole program.
function(tessan_add_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SECONDS" "FOLDERS;LIBRARIES;PRECOMPILE")
  if(NOT DEFINED arg_SECONDS)
    set(arg_SECONDS 0)
  endif()
  tessan_sources(sources ${arg_FOLDERS})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # Optimising the tests' own code would cost more time than running them does.
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
  if(arg_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${arg_PRECOMPILE})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600 COST ${arg_SECONDS})
endfunction()

# tessan_add_binding(TARGET PACKAGE): compiles the script wrappers for NAME.pkg into the target, as `tolua_NAME_open`.
function(tessan_add_binding target package)
  cmake_path(GET package STEM name)
  set(generator ${PROJECT_SOURCE_DIR}/cmake/GenerateBinding.cmake)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/bindings/${name}.cpp)
  add_custom_command(OUTPUT ${output} DEPENDS ${package} ${generator} COMMENT "Generating the script binding ${name}"
    COMMAND ${CMAKE_COMMAND} -DTOLUA=${TOLUA} -DNAME=${name} -DPACKAGE=${package} -DOUTPUT=${output} -P ${generator})
  set_source_files_properties(${output} PROPERTIES COMPILE_OPTIONS "-O0;-w" SKIP_PRECOMPILE_HEADERS ON)
  target_sources(${target} PRIVATE ${output})
endfunction()
