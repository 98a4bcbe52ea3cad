# What the installation puts beside the program in its folder: the password file holding the
# initial password, written only when missing (an existing one holds the user's password), and
# the user manual Guida.pdf, made from the help topics whenever they change.
add_executable(install_files tools/install_files.cpp)
target_link_libraries(install_files PRIVATE ${QUORVANI_LIBS})

add_custom_command(
  OUTPUT ${PROGRAM_FOLDER}/Guida.pdf
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:install_files> manual ${PROGRAM_FOLDER}/Guida.pdf
  DEPENDS install_files
  VERBATIM)

add_custom_target(program_files ALL
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:install_files> password ${PROGRAM_FOLDER}/unins000.dll
  DEPENDS ${PROGRAM_FOLDER}/Guida.pdf
  VERBATIM)
add_dependencies(program_files quorvani)
