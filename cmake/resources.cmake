# Pictures and fonts compiled into the program. The card pictures and the icon
# are ours (made by tools/cardart); the fonts come from Debian's font packages
# at build time, so the table looks the same on every machine.
file(GLOB TARSOLO_CARD_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/cards/*.png)
file(GLOB TARSOLO_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/icon/*.png)
file(GLOB TARSOLO_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/texts/*.txt)

set(TARSOLO_FONTS
  /usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf)
foreach(font ${TARSOLO_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: run scripts/setup.sh to install the font packages")
  endif()
  get_filename_component(font_name ${font} NAME)
  set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS fonts/${font_name})
endforeach()

set(TARSOLO_RESOURCE_FILES ${TARSOLO_CARD_PICTURES} ${TARSOLO_ICONS} ${TARSOLO_TEXTS})
foreach(file ${TARSOLO_RESOURCE_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${file})
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${rel})
endforeach()

qt_add_resources(tarsolo_qt "tarsolo_assets" PREFIX "/"
  FILES ${TARSOLO_RESOURCE_FILES} ${TARSOLO_FONTS})
