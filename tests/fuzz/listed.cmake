# Fails when a fuzz target is missing from the list of targets in README.md.
# Run as: cmake -DREADME=<README.md> -DTARGETS=<name;name;...> -P listed.cmake
file(READ ${README} text)
set(missing)
foreach(name ${TARGETS})
  string(FIND "${text}" "`${name}`" found)
  if(found EQUAL -1)
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "fuzz targets not listed in ${README}: ${missing}")
endif()
