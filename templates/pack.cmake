# Packs the current folder (a template's source) into the zip file ZIEL:
# every file under its path relative to the folder, "[Content_Types].xml"
# first as word processors write it. Run with cmake -DZIEL=<file.docx> -P.
file(GLOB_RECURSE parts RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
list(SORT parts)
list(REMOVE_ITEM parts "[Content_Types].xml")
list(PREPEND parts "[Content_Types].xml")
get_filename_component(folder ${ZIEL} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(ARCHIVE_CREATE OUTPUT ${ZIEL}.neu PATHS ${parts} FORMAT zip)
file(RENAME ${ZIEL}.neu ${ZIEL})
