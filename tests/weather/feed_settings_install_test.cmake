# Run by CTest with cmake -P: the installation of the example feed settings, by a small project
# that installs them as the suite does (install_file_once) into a scratch DESTDIR: where there
# are none or an empty file stands, and over the user's own settings and links.
# Takes source (the suite's source folder), example (the shipped example) and folder (a scratch
# folder).
file(REMOVE_RECURSE "${folder}")
file(WRITE "${folder}/project/CMakeLists.txt" "
    cmake_minimum_required(VERSION 3.25)
    project(sun_and_weather NONE)
    include([[${source}/cmake/program_install.cmake]])
    install_file_once(nimbel [[${example}]] flux.ini)
")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${folder}/project" -B "${folder}/build"
        -DCMAKE_INSTALL_PREFIX=/opt/suite -DCMAKE_INSTALL_LIBDIR=lib
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "the small project does not configure")
endif()
set(installed "${folder}/root/opt/suite/lib/sun_and_weather/nimbel")
set(feed_settings "${installed}/flux.ini")
file(READ "${example}" shipped)

function(install_and_expect what expected)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${folder}/root"
            "${CMAKE_COMMAND}" --install "${folder}/build"
        RESULT_VARIABLE failed OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "the installation ${what} failed")
    endif()
    file(READ "${feed_settings}" found)
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "the installation ${what} left:\n${found}")
    endif()
    file(GLOB present RELATIVE "${installed}" "${installed}/*")
    if(NOT present STREQUAL "flux.ini")
        message(FATAL_ERROR "the installation ${what} left beside the settings: ${present}")
    endif()
endfunction()

install_and_expect("without settings" "${shipped}")
file(WRITE "${feed_settings}" "")
install_and_expect("over an empty file" "${shipped}")

set(users "FeedHost=weather.example.net\nFeedPartnerId=1234567890\nFeedAccessKey=0123456789abcdef\n")
file(WRITE "${feed_settings}" "${users}")
install_and_expect("over the user's settings" "${users}")

file(REMOVE "${feed_settings}")
file(WRITE "${folder}/own.ini" "${users}")
file(CREATE_LINK "${folder}/own.ini" "${feed_settings}" SYMBOLIC)
install_and_expect("over the user's link" "${users}")
if(NOT IS_SYMLINK "${feed_settings}")
    message(FATAL_ERROR "the installation replaced the user's link")
endif()

file(REMOVE "${feed_settings}")
file(CREATE_LINK "${folder}/not_yet.ini" "${feed_settings}" SYMBOLIC)
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${folder}/root"
        "${CMAKE_COMMAND}" --install "${folder}/build"
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed OR NOT IS_SYMLINK "${feed_settings}" OR EXISTS "${folder}/not_yet.ini")
    message(FATAL_ERROR "the installation replaced the user's dangling link or followed it")
endif()
file(REMOVE_RECURSE "${folder}")
