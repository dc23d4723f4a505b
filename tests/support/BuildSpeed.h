#pragma once
// How much slower this build does the same work than the plain one. The
// sanitizers check every access and allocation, which makes a run 10 to 30
// times slower; a test that must run long enough to mean something does as
// much as this build does in the same time, not the same amount.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define NS_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define NS_SANITIZED_BUILD 1
#endif
#endif
#ifndef NS_SANITIZED_BUILD
#define NS_SANITIZED_BUILD 0
#endif

namespace testsupport {

inline constexpr int kBuildSlowdown = NS_SANITIZED_BUILD ? 30 : 1;

}  // namespace testsupport
