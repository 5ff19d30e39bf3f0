# Helpers that keep each folder's CMakeLists.txt short.

# game_library(name DIRS dir... DEPS target...)
# A static library of every .cpp under the given folders; headers are included
# from the project root ("platform/Node.h", "fx/core/Vector3.h").
function(game_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A folder that has no code yet still gives a library, so dependents link.
    set(stub ${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# game_test(name SOURCES file... DEPS target... [ENV var=value...])
# One GoogleTest binary; every test case becomes a CTest test, and the whole binary is one
# more (name.RepeatedShuffled).
function(game_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;ENV" ${ARGN})
  # A source that is not written yet is left out with a warning, so one suite in progress
  # does not stop the whole tree from configuring.
  set(sources)
  foreach(src ${ARG_SOURCES})
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(EXISTS ${path})
      list(APPEND sources ${path})
    else()
      message(WARNING "${name}: ${src} does not exist; left out")
    endif()
  endforeach()
  if(NOT sources)
    message(WARNING "${name}: no sources; not built")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  set(env ${ARG_ENV} "GAME_ASSET_DIR=${GAME_ASSET_DIR}" "GAME_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data"
          "SDL_AUDIODRIVER=dummy" "SDL_VIDEODRIVER=offscreen" "LOCPATH=${GAME_TEST_LOCALES}"
          "ASAN_OPTIONS=detect_leaks=1" "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp"
          "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  # PROPERTIES would split the list into separate arguments; set the environment on the
  # discovered tests (listed in ${name}_TESTS) from a script that ctest runs after.
  # Each test also gets a home and a data folder of its own under the build tree, so no test
  # reads or writes the user's own saved data, and tests running at once share none.
  set(home ${CMAKE_BINARY_DIR}/test-home)
  set(env_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_env.cmake)
  file(WRITE ${env_script}
       "set(env [==[${env}]==])\n"
       "foreach(test IN LISTS ${name}_TESTS)\n"
       "  string(MAKE_C_IDENTIFIER \"\${test}\" folder)\n"
       "  set_tests_properties(\"\${test}\" PROPERTIES TIMEOUT 300 ENVIRONMENT\n"
       "    \"\${env};HOME=${home}/\${folder};XDG_DATA_HOME=${home}/\${folder}/.local/share\")\n"
       "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
  # Every case twice in one process, in a shuffled order (the seed is in the output): a
  # test that passes only in a fresh process, or only after another, fails here, which
  # the process per case above hides.
  add_test(NAME ${name}.RepeatedShuffled COMMAND ${name} --gtest_repeat=2 --gtest_shuffle
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name}.RepeatedShuffled PROPERTIES TIMEOUT 300 ENVIRONMENT "${env}")
endfunction()

# game_java_classes(target SOURCE_DIR dir OUTPUT dir [COMMENT text])
# Compiles every .java file under SOURCE_DIR into OUTPUT (emptied first), warnings as
# errors, when the target `target` is built; test binaries that start a JVM put OUTPUT on
# its class path and depend on the target.
function(game_java_classes target)
  cmake_parse_arguments(ARG "" "SOURCE_DIR;OUTPUT;COMMENT" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCE_DIR}/*.java)
  if(NOT ARG_COMMENT)
    set(ARG_COMMENT "Compiling the Java classes of ${target}")
  endif()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E remove_directory ${ARG_OUTPUT}
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -Xlint:all -Werror -d ${ARG_OUTPUT} ${sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources}
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${stamp})
endfunction()
