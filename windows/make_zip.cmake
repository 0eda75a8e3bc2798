# Lays out the folder a Windows player unzips and zips it:
#   ZIP_NAME/glidora.exe, media/, locale/, README.txt, COPYING.txt, licences/
# Run by the windows_zip target with GAME, SOURCE_DIR, BUILD_DIR, ZIP_NAME.
set(stage ${BUILD_DIR}/zip)
set(folder ${stage}/${ZIP_NAME})
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${folder}/licences)

file(COPY ${GAME} DESTINATION ${folder})
# The player's own files never come from here: the game keeps them in
# %APPDATA%\glidora\.
file(COPY ${SOURCE_DIR}/media DESTINATION ${folder}
  PATTERN stg.txt* EXCLUDE PATTERN rekordy.txt* EXCLUDE PATTERN settings.ini* EXCLUDE)
file(COPY ${BUILD_DIR}/locale DESTINATION ${folder})
file(COPY ${BUILD_DIR}/README.txt DESTINATION ${folder})
configure_file(${SOURCE_DIR}/COPYING ${folder}/COPYING.txt COPYONLY)
foreach(licence
    "allegro/LICENSE.txt:allegro.txt"
    "freetype/LICENSE.TXT:freetype.txt"
    "freetype/docs/FTL.TXT:freetype-FTL.txt"
    "ogg/COPYING:ogg.txt"
    "vorbis/COPYING:vorbis.txt")
  string(REPLACE ":" ";" parts ${licence})
  list(GET parts 0 from)
  list(GET parts 1 to)
  configure_file(${SOURCE_DIR}/third_party/${from} ${folder}/licences/${to} COPYONLY)
endforeach()

# Windows' own tools unzip it; text files keep their bytes as committed.
file(GLOB_RECURSE files RELATIVE ${stage} ${folder}/*)
list(SORT files)
set(zip ${BUILD_DIR}/${ZIP_NAME}.zip)
file(REMOVE ${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip -- ${files}
  WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not write ${zip}")
endif()
file(SIZE ${zip} size)
message(STATUS "${zip}: ${size} bytes")
