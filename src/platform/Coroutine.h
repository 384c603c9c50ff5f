#pragma once
// One place that knows where the coroutine library lives: the web toolchain's
// libc++ still ships it as <experimental/coroutine>.
#if __has_include(<coroutine>) && !defined(MZ_EXPERIMENTAL_COROUTINE)
#include <coroutine>
namespace mz::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace mz::coro
#else
#include <experimental/coroutine>
namespace mz::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace mz::coro
#endif
