// Keeps the type registered in every program that links the system, so templates can name it.
#include "core/scheduler/SchedulerManager.h"
