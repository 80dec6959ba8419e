# uic gives a window the size of its form but not the form's place on the screen. For each form
# among the target's sources, this writes <form>_form_position.hpp with that place as the
# constant <namespace>::Ui::<class>_position, so that the form stays the one source of both.
# The window's geometry must be the first property of the form's top widget.
function(write_form_positions target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_form_positions)
    get_target_property(sources ${target} SOURCES)
    set(blank "[ \t\r\n]*")
    set(name "[A-Za-z0-9_:]+")
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.ui$")
            continue()
        endif()
        set(form ${CMAKE_CURRENT_SOURCE_DIR}/${source})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${form})
        file(READ ${form} text)
        if(NOT text MATCHES "<class>(${name})</class>${blank}<widget class=\"${name}\" name=\"${name}\">${blank}<property name=\"geometry\">${blank}<rect>${blank}<x>(-?[0-9]+)</x>${blank}<y>(-?[0-9]+)</y>")
            message(FATAL_ERROR "${form}: the window's geometry is not the first property of its top widget")
        endif()
        set(qualified_class ${CMAKE_MATCH_1})
        set(x ${CMAKE_MATCH_2})
        set(y ${CMAKE_MATCH_3})
        string(REGEX REPLACE "(.*::)?([^:]+)$" "\\1Ui" form_namespace ${qualified_class})
        string(REGEX REPLACE "^(.*::)" "" form_class ${qualified_class})
        get_filename_component(form_name ${source} NAME_WE)
        file(CONFIGURE OUTPUT ${folder}/${form_name}_form_position.hpp CONTENT
"// Written by the build from ${source}.
#pragma once

#include <QPoint>

namespace ${form_namespace} {
inline constexpr QPoint ${form_class}_position(${x}, ${y});
}
")
    endforeach()
    target_include_directories(${target} PRIVATE ${folder})
endfunction()
