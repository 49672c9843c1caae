#pragma once

// Prepared pages as recordings of graphic objects, and the page store.
//
// Painting: objects do not paint themselves. Each object's accept() calls the
// TRLGraphicObjectVisitor function of its kind; the drawing of pages on a
// device (RLMetaVCL) implements that visitor, as do the PDF and Excel writers.

#include "pages/RLClipObjects.h"
#include "pages/RLGraphicObject.h"
#include "pages/RLGraphicStorage.h"
#include "pages/RLGraphicSurface.h"
#include "pages/RLImageObject.h"
#include "pages/RLMacroList.h"
#include "pages/RLMetaAttributes.h"
#include "pages/RLShapeObjects.h"
#include "pages/RLTextObject.h"
