# Installs the build into PREFIX and checks that the installed program finds its shipped data there on its
# own (no ARENA_INSTALL_DIR). Run by ctest as InstallPutsTheProgramAndItsDataTogether.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(f bin/arena bin/arena-rooms bin/arena-backend share/arena/title-data share/arena/resources share/arena/bundles)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "the install has no ${f}")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=ARENA_INSTALL_DIR --unset=ARENA_RESOURCES_DIR
                        "${PREFIX}/bin/arena" --help
                OUTPUT_VARIABLE help RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the installed arena --help failed: ${ran}")
endif()
string(FIND "${help}" "shipped data ${PREFIX}/share/arena" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed arena does not use its installed data:\n${help}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
