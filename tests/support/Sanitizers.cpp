#ifdef __SANITIZE_ADDRESS__

// Once the graphics driver is unloaded, what its own globals held looks leaked. Leaving libraries loaded spares us a
// suppression, which could hide a leak of ours.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
