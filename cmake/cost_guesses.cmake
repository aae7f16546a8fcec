# Run by ctest as it reads the tests, after the test programs have listed theirs (see
# tests/CMakeLists.txt), with `record`, the tree's costs, `tests`, the names of the tests that the
# build defines itself, and `test_lists`, the variables that hold each test program's names.
#
# A test that the record gives no time, one added since it was written, would start after all the
# others, however long it takes. Each such test is given the time of the longest test of its suite
# (its name up to the first '.') that the record does time, or of the longest of all where it times
# none of them, so that a long new test starts among the first. A guess is written as a time of no
# run before: it orders the tests, and their first run replaces it whole.
if(NOT EXISTS "${record}")
  return()
endif()

set(longest 0)
file(STRINGS "${record}" lines)
foreach(line IN LISTS lines)
  # The names of the tests that failed last follow this line.
  if(line STREQUAL "---")
    break()
  endif()
  if(NOT line MATCHES "^([^ ]+) ([0-9]+) ([0-9.eE+-]+)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(cost "${CMAKE_MATCH_3}")
  set("timed_${name}" TRUE)
  string(REGEX REPLACE "\\..*" "" suite "${name}")
  if(NOT DEFINED "longest_${suite}" OR cost GREATER "${longest_${suite}}")
    set("longest_${suite}" "${cost}")
  endif()
  if(cost GREATER longest)
    set(longest "${cost}")
  endif()
endforeach()

set(guesses "")
foreach(list IN LISTS test_lists)
  list(APPEND tests ${${list}})
endforeach()
foreach(name IN LISTS tests)
  if(DEFINED "timed_${name}")
    continue()
  endif()
  string(REGEX REPLACE "\\..*" "" suite "${name}")
  if(DEFINED "longest_${suite}")
    string(APPEND guesses "${name} 0 ${longest_${suite}}\n")
  else()
    string(APPEND guesses "${name} 0 ${longest}\n")
  endif()
  set("timed_${name}" TRUE)
endforeach()
if(NOT guesses STREQUAL "")
  # Ahead of the record's own lines, so that they come before its list of the tests that failed.
  file(READ "${record}" kept)
  file(WRITE "${record}" "${guesses}${kept}")
endif()
