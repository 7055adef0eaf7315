#pragma once
// A chart heard: what each element of the walk sounds like (sound/TonePlan.h)
// on the axes as drawn, its value on the value axis and its place on the
// other: a bar by its height and its place in the row of bars, a point by its
// y and x, a named segment and the line gliding from their first end to their
// last (the line's visible part, left to right). And the words of the chart's
// keys: its description ends with them, F1 shows them whole.

#include <QString>

#include "chart/ChartLayout.h"
#include "chart/ChartModel.h"
#include "chart/ChartWalk.h"
#include "sound/TonePlan.h"

Tone ToneOf(const ChartModel& model, const ChartLayout& layout, ChartElement element);

// "Flechas: recorrer; Espacio: escuchar; M: silencio".
QString ChartKeysText();
// The model's description and then its keys, for a screen reader.
QString DescriptionWithKeys(const ChartModel& model);
// The help box's text (F1): every key of a chart window, a line each.
QString ChartHelpText();

// What the chart window says as the sound goes off and on (M), and once where
// no sound can be played.
inline constexpr char SoundOffText[] = "Sonido desactivado";
inline constexpr char SoundOnText[] = "Sonido activado";
inline constexpr char NoSoundText[] = "No hay salida de sonido: la gráfica se recorre en silencio";
