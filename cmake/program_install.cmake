# Each program is installed in a folder of its own, <libdir>/sun_and_weather/<program>, with the
# files it reads beside it, and reached through a symbolic link in <bindir>: the programs resolve
# the link to find their folder.
include(GNUInstallDirs)

# The installed folder of a program, relative to the prefix unless CMAKE_INSTALL_LIBDIR is
# absolute; its install() commands take it as DESTINATION.
function(program_install_folder program result)
    set(${result} ${CMAKE_INSTALL_LIBDIR}/${PROJECT_NAME}/${program} PARENT_SCOPE)
endfunction()

function(install_program target)
    program_install_folder(${target} folder)
    # The programs link system libraries only; a library search in their own folder, which the
    # weather window writes to, is no search at all to leave open.
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "")
    install(TARGETS ${target} RUNTIME DESTINATION ${folder})
    file(RELATIVE_PATH link_target ${CMAKE_INSTALL_FULL_BINDIR}
        ${CMAKE_INSTALL_FULL_LIBDIR}/${PROJECT_NAME}/${target}/${target})
    install(CODE "
        set(bin_folder [[${CMAKE_INSTALL_BINDIR}]])
        cmake_path(ABSOLUTE_PATH bin_folder BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
        set(link \"\$ENV{DESTDIR}\${bin_folder}/${target}\")
        message(STATUS \"Installing: \${link} -> ${link_target}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${bin_folder}\")
        file(CREATE_LINK [[${link_target}]] \"\${link}\" SYMBOLIC)
    ")
endfunction()

# A file the user edits after installing: put in place only when there is none, so that a new
# installation keeps the user's own (put_file_once.cmake).
function(install_file_once program source name)
    program_install_folder(${program} folder)
    install(CODE "
        include([[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/put_file_once.cmake]])
        set(destination [[${folder}]])
        cmake_path(ABSOLUTE_PATH destination BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
        set(file \"\$ENV{DESTDIR}\${destination}/${name}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${destination}\")
        put_file_once([[${source}]] \"\${file}\" put)
        if(put)
            message(STATUS \"Installing: \${file}\")
        else()
            message(STATUS \"Kept: \${file}\")
        endif()
    ")
endfunction()
