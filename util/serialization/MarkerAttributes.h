#pragma once
// Every marker class for editor tooling, with its FIELD shorthand in tapfit::attr.

#include "util/serialization/AttributeKind.h"
#include "util/serialization/ButtonAttribute.h"
#include "util/serialization/EnumArrayAttribute.h"
#include "util/serialization/EnumFlagsAttribute.h"
#include "util/serialization/OverrideAttribute.h"
#include "util/serialization/PropertyValueAttribute.h"
#include "util/serialization/ResourceLinkAttribute.h"
#include "util/serialization/SceneNameAttribute.h"
#include "util/serialization/SortingLayerAttribute.h"
#include "util/serialization/VectorCompactAttribute.h"
