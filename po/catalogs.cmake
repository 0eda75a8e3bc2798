# The catalogs of po/, compiled and checked (msgfmt --check) where gettext
# looks for them: DIR/LANGUAGE/LC_MESSAGES/glidora.mo, one for each language
# of po/LINGUAS. Made by the target TARGET, part of every build; sets
# CATALOG_LANGUAGES and CATALOG_SOURCES (the .po files) in the caller's scope.
set(GLIDORA_PO_DIR ${CMAKE_CURRENT_LIST_DIR})

function(glidora_catalogs target dir)
  find_program(MSGFMT msgfmt REQUIRED)
  # A language added to LINGUAS configures the build again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GLIDORA_PO_DIR}/LINGUAS)
  file(STRINGS ${GLIDORA_PO_DIR}/LINGUAS lines REGEX "^[^#]")
  string(REPLACE " " ";" languages "${lines}")
  list(REMOVE_ITEM languages "")
  set(catalogs)
  set(sources)
  foreach(language ${languages})
    set(catalog ${dir}/${language}/LC_MESSAGES/glidora.mo)
    add_custom_command(OUTPUT ${catalog}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/${language}/LC_MESSAGES
      COMMAND ${MSGFMT} --check -o ${catalog} ${GLIDORA_PO_DIR}/${language}.po
      DEPENDS ${GLIDORA_PO_DIR}/${language}.po
      COMMENT "Compiling the ${language} catalog"
      VERBATIM)
    list(APPEND catalogs ${catalog})
    list(APPEND sources ${GLIDORA_PO_DIR}/${language}.po)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${catalogs})
  set(CATALOG_LANGUAGES ${languages} PARENT_SCOPE)
  set(CATALOG_SOURCES ${sources} PARENT_SCOPE)
endfunction()
