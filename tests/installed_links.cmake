# cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -P installed_links.cmake
# Installs the suite under PREFIX and fails on a link of an installed document that leads to no installed file.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

file(GLOB_RECURSE documents ${PREFIX}/*.md)
if(NOT documents)
  message(FATAL_ERROR "no document is installed")
endif()
foreach(document IN LISTS documents)
  file(READ ${document} text)
  get_filename_component(folder ${document} DIRECTORY)
  string(REGEX MATCHALL "\\]\\([^)]+\\)" links "${text}")
  # Without their "]": a list takes a ";" behind a "]" as text, and all the links would be one element.
  string(REPLACE "](" "(" links "${links}")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\(([^)#]*).*$" "\\1" target "${link}")
    if(target STREQUAL "" OR target MATCHES "^[a-z]+:")
      continue()  # a place in the same document, or a web address
    endif()
    if(NOT EXISTS ${folder}/${target})
      message(SEND_ERROR "${document} links to ${target}, which is not installed")
    endif()
  endforeach()
endforeach()
