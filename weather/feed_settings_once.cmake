# The build's flux.ini is where the user puts the real feed settings: a configure puts the
# example there only when there is none, and never writes over the user's.
# Takes feed_settings_example (the example's path) and feed_settings (the build's flux.ini).
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/put_file_once.cmake")
put_file_once("${feed_settings_example}" "${feed_settings}" put)
