# The layers of the build, lowest first. A target of a layer links (directly or through another target) only
# targets of its own layer and of the layers it USES, and only the Qt modules its layer allows; its files
# include only headers of targets it links. The layer check (tests/layers, ctest -L layers) holds every
# library and program of platform/, prg/, Dll_Helpers/, Dll_Utility/ and tools/ to this table.
#
# qv_layer(<name> QT <modules...> [USES <layers...>] TARGETS <targets...>)
macro(qv_layer name)
  cmake_parse_arguments(_layer "" "" "QT;USES;TARGETS" ${ARGN})
  list(APPEND QV_LAYERS ${name})
  set(QV_LAYER_${name}_QT ${_layer_QT})
  set(QV_LAYER_${name}_USES ${_layer_USES})
  foreach(_target IN LISTS _layer_TARGETS)
    set(QV_LAYER_OF_${_target} ${name})
  endforeach()
endmacro()

set(QV_LAYERS)
# The platform without windows: text, files, database, component plumbing, the service interfaces.
qv_layer(base      QT Core                                               TARGETS qv_text qv_files qv_dao qv_com qv_services)
# The report's drawing surfaces but the printer.
qv_layer(drawing   QT Core Gui           USES base                       TARGETS qv_surface)
# Real dialogs, controls and the printer.
qv_layer(widgets   QT Core Gui Widgets PrintSupport USES base drawing   TARGETS qv_printer_service qv_printer_surface qv_forms)
# The program: its state, start-up and project files, and the computation with its report text.
qv_layer(state     QT Core                                               TARGETS qv_state)
qv_layer(startup   QT Core               USES base state                 TARGETS qv_startup)
qv_layer(calc      QT Core Gui           USES base drawing state         TARGETS qv_calc)
# The program's windows and the program itself.
qv_layer(report    QT Core Gui Widgets PrintSupport USES base drawing widgets state startup calc          TARGETS qv_report)
qv_layer(main      QT Core Gui Widgets PrintSupport USES base drawing widgets state startup calc report   TARGETS qv_main)
qv_layer(app       QT Core Gui Widgets PrintSupport USES base drawing widgets state startup calc report main TARGETS quorvel)
# The component and its helpers: the platform only, nothing of the program.
qv_layer(helpers   QT Core Gui Widgets PrintSupport USES base drawing widgets       TARGETS qv_helpers dravelin_helpers)
qv_layer(component QT Core Gui Widgets PrintSupport USES base drawing widgets helpers TARGETS dravelin dravelin_interface)
# Developer tools may use anything.
qv_layer(tools     QT Core Gui Widgets PrintSupport
         USES base drawing widgets state startup calc report main helpers component
         TARGETS qv_report_dump report_dump writer_demo section_pictures dravelin_client)
