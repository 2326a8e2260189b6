# Resource lists, compiled translations and binary data bundles: used by
# resources/ for the program's bundles, by qml/ for the screens and by tests
# that build bundles of their own.
find_program(RCC_EXECUTABLE NAMES rcc PATHS /usr/lib/qt5/bin REQUIRED)
find_program(LRELEASE_EXECUTABLE NAMES lrelease PATHS /usr/lib/qt5/bin REQUIRED)

# Writes a .qrc listing (alias path) pairs under the prefix; rewritten only
# when it changes, so that an unchanged list rebuilds nothing.
function(tavrino_write_qrc qrc_file prefix)
  set(content "<RCC>\n  <qresource prefix=\"${prefix}\">\n")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs alias path)
    string(APPEND content "    <file alias=\"${alias}\">${path}</file>\n")
  endwhile()
  string(APPEND content "  </qresource>\n</RCC>\n")
  file(WRITE ${qrc_file}.tmp "${content}")
  configure_file(${qrc_file}.tmp ${qrc_file} COPYONLY)
endfunction()

# Compiles an id-based .ts file into the .qm file.
function(tavrino_add_translation ts_file qm_file)
  get_filename_component(qm_dir ${qm_file} DIRECTORY)
  file(MAKE_DIRECTORY ${qm_dir})
  add_custom_command(
    OUTPUT ${qm_file}
    COMMAND ${LRELEASE_EXECUTABLE} -idbased -silent ${ts_file} -qm ${qm_file}
    DEPENDS ${ts_file}
    VERBATIM)
endfunction()

# Builds the binary bundle rcc_file ("rcc -binary") from (alias path) pairs,
# each alias under the root; a path may be the output of another command of
# the same folder. "EXTRA_QRC <file>" first adds a resource list written at
# build time (its own files are then rebuilt with it). "UNCOMPRESSED" first
# stores every file as it is: for files read at each start, which are then
# not inflated each time.
function(tavrino_add_bundle rcc_file)
  get_filename_component(name ${rcc_file} NAME_WE)
  get_filename_component(rcc_dir ${rcc_file} DIRECTORY)
  file(MAKE_DIRECTORY ${rcc_dir})
  set(pairs ${ARGN})
  set(compression)
  if(pairs)
    list(GET pairs 0 first)
    if(first STREQUAL "UNCOMPRESSED")
      set(compression --no-compress)
      list(REMOVE_AT pairs 0)
    endif()
  endif()
  set(extra)
  list(LENGTH pairs count)
  if(count GREATER 1)
    list(GET pairs 0 first)
    if(first STREQUAL "EXTRA_QRC")
      list(GET pairs 1 extra)
      list(REMOVE_AT pairs 0 1)
    endif()
  endif()
  set(qrc)
  if(pairs)
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    tavrino_write_qrc(${qrc} / ${pairs})
  endif()
  set(files)
  while(pairs)
    list(POP_FRONT pairs alias path)
    list(APPEND files ${path})
  endwhile()
  add_custom_command(
    OUTPUT ${rcc_file}
    COMMAND ${RCC_EXECUTABLE} -binary ${compression} ${qrc} ${extra} -o ${rcc_file}
    DEPENDS ${qrc} ${extra} ${files}
    COMMENT "Bundle ${name}.rcc"
    VERBATIM)
endfunction()
