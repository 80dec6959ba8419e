# The window classes inherit their generated forms, so whoever includes a window's header needs
# its ui_*.h too. AUTOUIC writes them under the target's AUTOGEN_BUILD_DIR and adds that folder
# to the target's own include path only; this hands it on to the target's users.
function(share_form_headers target)
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    set_target_properties(${target} PROPERTIES
        AUTOGEN_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/${target}_generated)
    if(multi_config)
        set(form_folder "include_$<CONFIG>")
    else()
        set(form_folder include)
    endif()
    target_include_directories(${target} INTERFACE
        "$<TARGET_PROPERTY:${target},AUTOGEN_BUILD_DIR>/${form_folder}")
endfunction()
