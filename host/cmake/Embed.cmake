# grelune_embed_assets(<target> <dist dir> <accessor>): a static library holding the files of
# <dist dir>, Brotli-compressed, behind a perfect hash, reachable through `<accessor>()`.
function(grelune_embed_assets target dist accessor)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/gen/${target}")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${dist}/*")
  add_custom_command(
    OUTPUT "${out}/data.cpp" "${out}/keys.gperf"
    COMMAND grelune_embed assets "${dist}" "${out}" "${accessor}"
    DEPENDS grelune_embed ${files}
    COMMENT "Embedding ${dist}")
  add_custom_command(
    OUTPUT "${out}/lookup.cpp"
    COMMAND ${GPERF} --output-file=${out}/lookup.cpp ${out}/keys.gperf
    DEPENDS "${out}/keys.gperf")
  add_library(${target} STATIC "${out}/data.cpp" "${out}/lookup.cpp")
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${target} PRIVATE -Wno-unused-parameter -Wno-register -Wno-missing-field-initializers)
endfunction()
