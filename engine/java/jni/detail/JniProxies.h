#pragma once
// Native proxies as Java sees them. Each Java proxy object carries a handle; the table holds the
// JavaProxy of every handle whose Java object Java has not collected yet, so a proxy lives as long as
// Java can reach it. The helper's Cleaner reports a collected object, and its JavaProxy is let go on the
// main thread.

#include <jni.h>

#include <cstddef>
#include <memory>

#include "engine/java/JavaProxy.h"

namespace engine::jni {

// The Java object of `proxy` (a local reference): the one Java already holds, or a new one.
jobject ProxyObject(JNIEnv* env, const std::shared_ptr<JavaProxy>& proxy);
// The JavaProxy of a handle; throws JavaError when it has been released.
std::shared_ptr<JavaProxy> FindProxy(jlong handle);
std::size_t LiveProxies();

// Binds the helper class's native methods; throws JavaError.
void RegisterProxyNatives(JNIEnv* env, jclass helper);

}  // namespace engine::jni
