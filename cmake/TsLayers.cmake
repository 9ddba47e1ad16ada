# The layer table: which library target may link which.
# This is the one place where layering is decided; ts_check_layers() fails the
# configure step when a layer links a target that its row does not allow, or
# when a headless layer reaches Qt Widgets or window-system OpenGL code.
# docs/architecture.md explains the rows.

set(TS_ALLOWED_TsBase          "")
set(TS_ALLOWED_TsImageFeatures TsBase)
set(TS_ALLOWED_TsBenefit       TsBase)
set(TS_ALLOWED_TsQorSimulate   TsBenefit TsBase)
set(TS_ALLOWED_TsRenderer      TsBase)
set(TS_ALLOWED_TsSceneGraph    TsBase TsBenefit TsQorSimulate TsRenderer TsImageFeatures)
set(TS_ALLOWED_TsInterface     TsSceneGraph TsRenderer TsBenefit TsQorSimulate TsImageFeatures TsBase)
set(TS_ALLOWED_TsApi           TsInterface TsSceneGraph TsRenderer TsBenefit TsQorSimulate TsImageFeatures
                               TsBase)
set(TS_ALLOWED_TsUtilityWidgets TsBase)
set(TS_ALLOWED_TsWidget        TsUtilityWidgets TsBase)
set(TS_ALLOWED_TsFunc          TsWidget TsUtilityWidgets TsApi TsInterface TsSceneGraph
                               TsRenderer TsQorSimulate TsBenefit TsImageFeatures TsBase)
set(TS_ALLOWED_TsApp           TsFunc TsWidget TsUtilityWidgets TsApi TsInterface
                               TsSceneGraph TsRenderer TsQorSimulate TsBenefit TsImageFeatures TsBase)

# Cycles that the design forces, declared once here and nowhere else. None is
# left: process state that low layers need lives in small TsBase services,
# and what the data model asks of upper layers goes through interfaces that
# the upper layers implement (docs/architecture.md).
set(TS_DECLARED_CYCLES "")

# Layers that hold the data model and its document operations: they run
# headless and never link widgets or window-system OpenGL code.
set(TS_HEADLESS_LAYERS TsBase TsImageFeatures TsBenefit TsQorSimulate TsRenderer TsSceneGraph TsInterface TsApi)
set(TS_WINDOW_LIBRARIES Qt5::Widgets Qt5::OpenGL Qt5::PrintSupport)

# Links between layers go through this function so that the check sees them.
function(ts_link_layers target)
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

function(_ts_direct_links target out)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
        set(links "")
    endif()
    set(${out} ${links} PARENT_SCOPE)
endfunction()

function(ts_check_layers)
    get_property(layers GLOBAL PROPERTY TS_LAYERS)
    foreach(layer IN LISTS layers)
        if(NOT DEFINED TS_ALLOWED_${layer})
            message(FATAL_ERROR "Layer ${layer} has no row in cmake/TsLayers.cmake")
        endif()
        _ts_direct_links(${layer} links)
        foreach(link IN LISTS links)
            if(link IN_LIST layers AND NOT link IN_LIST TS_ALLOWED_${layer})
                message(FATAL_ERROR
                    "Layer ${layer} links ${link}, which cmake/TsLayers.cmake does not allow "
                    "(allowed: ${TS_ALLOWED_${layer}})")
            endif()
        endforeach()
        # Two rows that allow each other form a cycle, which must be declared.
        foreach(other IN LISTS TS_ALLOWED_${layer})
            if(${layer} IN_LIST TS_ALLOWED_${other}
               AND NOT "${layer}<->${other}" IN_LIST TS_DECLARED_CYCLES
               AND NOT "${other}<->${layer}" IN_LIST TS_DECLARED_CYCLES)
                message(FATAL_ERROR "Undeclared cycle between ${layer} and ${other}")
            endif()
        endforeach()
    endforeach()

    # A headless layer must not reach window code through any layer it links.
    foreach(layer IN LISTS TS_HEADLESS_LAYERS)
        if(NOT layer IN_LIST layers)
            continue()
        endif()
        set(seen ${layer})
        set(queue ${layer})
        while(queue)
            list(POP_FRONT queue current)
            _ts_direct_links(${current} links)
            foreach(link IN LISTS links)
                if(link IN_LIST TS_WINDOW_LIBRARIES)
                    message(FATAL_ERROR
                        "Headless layer ${layer} reaches ${link} through ${current}; "
                        "window code belongs to TsUtilityWidgets, TsWidget, TsFunc or TsApp")
                endif()
                if(link IN_LIST layers AND NOT link IN_LIST seen)
                    list(APPEND seen ${link})
                    list(APPEND queue ${link})
                endif()
            endforeach()
        endwhile()
    endforeach()
endfunction()
