# scripts/check-spreadsheets without a spreadsheet program: writes the exports of the fixture
# archives with write_spreadsheets, as that command does, and compares each sheet's bytes with the
# expected file, so a change that breaks the command cannot pass the tests.
#   cmake -DTOOL=<write_spreadsheets> -DFIXTURES=<fixture folder> -DOUT=<work folder> -P <this file>
# The sheets written stay in <work folder>/sheets to be compared by hand after a failure.
set(expected_folder "${FIXTURES}/expected")
set(sheets "${OUT}/sheets")
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/home")
# Whatever the windows keep in the user's folders stays in the work folder.
set(ENV{HOME} "${OUT}/home")
set(ENV{XDG_CONFIG_HOME} "${OUT}/home/.config")
set(ENV{XDG_DATA_HOME} "${OUT}/home/.local/share")
set(ENV{QT_QPA_PLATFORM} offscreen)

execute_process(COMMAND "${TOOL}" "${FIXTURES}" "${sheets}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "write_spreadsheets ended with ${result}")
endif()

file(GLOB wanted RELATIVE "${expected_folder}" "${expected_folder}/*.xls")
file(GLOB written RELATIVE "${sheets}" "${sheets}/*.xls")
if(NOT wanted)
  message(FATAL_ERROR "no expected sheets in ${expected_folder}")
endif()
if(NOT written STREQUAL wanted)
  message(FATAL_ERROR "sheets written: ${written}; expected: ${wanted}")
endif()
set(faults 0)
foreach(sheet IN LISTS wanted)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${sheets}/${sheet}" "${expected_folder}/${sheet}"
                  RESULT_VARIABLE differs)
  if(differs)
    file(SIZE "${sheets}/${sheet}" got)
    file(SIZE "${expected_folder}/${sheet}" want)
    message(SEND_ERROR "${sheet}: ${sheets}/${sheet} (${got} bytes) differs from ${expected_folder}/${sheet} (${want} bytes)")
    math(EXPR faults "${faults} + 1")
  else()
    message(STATUS "${sheet}: as expected")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults} sheet(s) differ")
endif()
