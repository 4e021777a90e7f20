# Gives the program folder the modes the programs create their own files
# with: no access for others, so that guest data and the password in
# Velmora.ini stay with the front desk's group. Folders and programs 0770,
# every other file 0660; links are left as they are.
file(GLOB_RECURSE eintraege LIST_DIRECTORIES true "${ORDNER}/*")
foreach(eintrag IN LISTS eintraege)
  if(IS_SYMLINK "${eintrag}")
    continue()
  elseif(IS_DIRECTORY "${eintrag}")
    file(CHMOD "${eintrag}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE GROUP_EXECUTE)
  else()
    execute_process(COMMAND test -x "${eintrag}" RESULT_VARIABLE nicht_ausfuehrbar)
    if(nicht_ausfuehrbar EQUAL 0)
      file(CHMOD "${eintrag}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE GROUP_EXECUTE)
    else()
      file(CHMOD "${eintrag}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ GROUP_WRITE)
    endif()
  endif()
endforeach()
file(CHMOD "${ORDNER}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE GROUP_EXECUTE)
