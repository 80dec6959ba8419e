# Run by CTest with cmake -P: the configure step that puts the example feed settings in the
# build tree, first where there are none, then over the user's own.
# Takes script (the step), example (the shipped example) and folder (a scratch folder).
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
set(feed_settings_example "${example}")
set(feed_settings "${folder}/flux.ini")

include("${script}")
file(READ "${example}" shipped)
file(READ "${feed_settings}" first)
if(NOT first STREQUAL shipped)
    message(FATAL_ERROR "a first configure did not put the example in place")
endif()

set(users "FeedHost=weather.example.net\nFeedPartnerId=1234567890\nFeedAccessKey=0123456789abcdef\n")
file(WRITE "${feed_settings}" "${users}")
include("${script}")
file(READ "${feed_settings}" again)
if(NOT again STREQUAL users)
    message(FATAL_ERROR "a configure wrote over the user's feed settings:\n${again}")
endif()
file(REMOVE_RECURSE "${folder}")
