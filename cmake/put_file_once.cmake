# A file the user edits in place of the example shipped with the programs: put there only when
# there is none, so that neither a configure nor a new installation writes over the user's own.
# An empty file, as a copy killed part-way once left, holds nothing of the user's and counts as
# none; a symbolic link, dangling or not, is the user's. The copy is made under the name with
# ".part" added and renamed into place once complete, so that a kill leaves the file as it was;
# a ".part" file that a killed copy left is replaced by the next one.
#
# put_file_once(source destination result): result is TRUE when the example was put in place.
function(put_file_once source destination result)
    set(${result} FALSE PARENT_SCOPE)
    if(IS_SYMLINK "${destination}" OR IS_DIRECTORY "${destination}")
        return()
    endif()
    if(EXISTS "${destination}")
        file(SIZE "${destination}" size)
        if(size GREATER 0)
            return()
        endif()
    endif()
    set(partial "${destination}.part")
    file(REMOVE "${partial}")
    file(COPY_FILE "${source}" "${partial}")
    file(RENAME "${partial}" "${destination}")
    set(${result} TRUE PARENT_SCOPE)
endfunction()
