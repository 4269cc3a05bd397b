// Paints one drawn effect (ring, flare, firework) into a canvas at a window point.
#pragma once

#include "platform/canvas.h"
#include "platform/runtime.h"

void paint_effect(rt::Canvas&, const rt::Effect&, double px, double py, double scale);
