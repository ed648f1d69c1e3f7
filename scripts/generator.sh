# Shared by the scripts that configure the presets (source it from bash, in the checkout's top
# folder). CMake keeps the generator a build folder was made with and refuses another, so a
# build folder left by a checkout whose presets used another generator is removed first.
#
#   remove_build_dir_of_other_generator DIR   removes DIR when its CMakeCache.txt names a
#                                             generator other than the presets' one

presets_generator=$(sed -n 's/^ *"generator": *"\([^"]*\)".*/\1/p' CMakePresets.json)

remove_build_dir_of_other_generator() {
    local dir=$1 generator
    [ -f "$dir/CMakeCache.txt" ] || return 0
    generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$dir/CMakeCache.txt")
    if [ -n "$generator" ] && [ "$generator" != "$presets_generator" ]; then
        echo "removing $dir: generated for $generator, the presets use $presets_generator" >&2
        rm -rf "$dir"
    fi
}
