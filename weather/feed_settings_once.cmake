# The build's flux.ini is where the user puts the real feed settings: a configure puts the
# example there only when there is none, and never writes over the user's.
# Takes feed_settings_example (the example's path) and feed_settings (the build's flux.ini).
if(NOT EXISTS "${feed_settings}")
    file(COPY_FILE "${feed_settings_example}" "${feed_settings}")
endif()
