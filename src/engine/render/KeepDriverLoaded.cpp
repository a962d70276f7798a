// Once the GL driver is unloaded, all that its globals point to looks leaked. A build that looks for leaks therefore
// unloads nothing, and needs no suppression that could hide a leak of ours.
#ifdef __has_feature
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void*) {
    return 0;
}
#endif
#endif
