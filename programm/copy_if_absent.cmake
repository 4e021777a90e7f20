# Copies VORLAGE to ZIEL unless ZIEL exists: a user's changed configuration survives a rebuild.
if(NOT EXISTS "${ZIEL}")
  configure_file("${VORLAGE}" "${ZIEL}" COPYONLY)
endif()
