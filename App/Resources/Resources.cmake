# Compiled-in resources of the app: images (SVG, looked up by asset name), placeholder data
# assets (PNG rendered from SVG at build time). The localisation tables in Localization/ are
# read from the app bundle's folder by the localisation helper.

set(app_image_assets
  addToWallet arrow check chevronBack chevronForward close dmcFlip expiredDMCQR help hide home
  homeBackgroundImage infinity internet loungePlaceholder myCard profile qrCodeBackground refresh
  search show timeline user veltora veltoraLogo vtLogoDMC vtLogoOfferCode year yearFirst
  fac_aircon fac_alcohol fac_cnn fac_conf fac_disable fac_dmc fac_fax fac_fltinfo fac_internet
  fac_newsmag fac_nodmc fac_nosmoke fac_refresh fac_shower fac_tel fac_television fac_wifi
)
list(TRANSFORM app_image_assets APPEND .svg OUTPUT_VARIABLE app_image_files)
list(TRANSFORM app_image_files PREPEND Resources/Images/)
qt_add_resources(app app_images
  PREFIX /images
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/Resources/Images
  FILES ${app_image_files}
)

# Placeholder pictures are data assets: their bytes must decode as an ordinary image.
add_executable(veltora_rasterize Resources/Tools/rasterize.cpp)
target_link_libraries(veltora_rasterize PRIVATE Qt6::Gui Qt6::Svg)
target_compile_options(veltora_rasterize PRIVATE ${VELTORA_WARNINGS})

set(app_data_assets loungePlaceholderData spaOfferPlaceholderData retailOfferPlaceholderData
  diningOfferPlaceholderData)
set(app_data_dir ${CMAKE_CURRENT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${app_data_dir})
set(app_data_files)
foreach(asset ${app_data_assets})
  set(svg ${CMAKE_CURRENT_SOURCE_DIR}/Resources/Placeholders/${asset}.svg)
  add_custom_command(
    OUTPUT ${app_data_dir}/${asset}.png
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:veltora_rasterize> ${svg} ${app_data_dir}/${asset}.png 640 360
    DEPENDS veltora_rasterize ${svg}
    COMMENT "Rendering placeholder ${asset}"
    VERBATIM)
  list(APPEND app_data_files ${app_data_dir}/${asset}.png)
endforeach()
qt_add_resources(app app_data
  PREFIX /data
  BASE ${app_data_dir}
  FILES ${app_data_files}
)
