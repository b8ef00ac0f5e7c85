# Installation: the five programs in a private libexec folder, where they find one another
# as siblings; the command `mixmate` on the PATH; the sample database in the share folder.
include(GNUInstallDirs)

set(MIXMATE_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/mixmate)
set(MIXMATE_SAMPLE_DIR ${CMAKE_INSTALL_DATADIR}/mixmate)

foreach(program gate hub larder gauge blend)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${MIXMATE_PROGRAM_DIR})
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/MATRIX ${PROJECT_SOURCE_DIR}/data/README.md
        DESTINATION ${MIXMATE_SAMPLE_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The command finds the programs and the sample from its own place, so the installed tree
# can be moved as a whole; folders given as absolute paths stay absolute.
function(mixmate_path_from_bin out dir)
  if(IS_ABSOLUTE "${dir}" OR IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    file(RELATIVE_PATH relative "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${dir}")
    set(${out} "${relative}" PARENT_SCOPE)
  endif()
endfunction()
mixmate_path_from_bin(MIXMATE_PROGRAM_PATH ${MIXMATE_PROGRAM_DIR})
mixmate_path_from_bin(MIXMATE_SAMPLE_PATH ${MIXMATE_SAMPLE_DIR})
mixmate_path_from_bin(MIXMATE_DOC_PATH ${CMAKE_INSTALL_DOCDIR})

if(TARGET mixmate)
  target_compile_definitions(mm_cli PRIVATE MIXMATE_PROGRAM_PATH="${MIXMATE_PROGRAM_PATH}"
                                            MIXMATE_SAMPLE_PATH="${MIXMATE_SAMPLE_PATH}"
                                            MIXMATE_DOC_PATH="${MIXMATE_DOC_PATH}")
  install(TARGETS mixmate RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/mixmate.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/mixmate.bash-completion
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME mixmate)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/_mixmate
          DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
endif()
