// The program of a link-alone check (CMakeLists.txt, cricket_links_alone): it does nothing; that it
// links at all, with every object of one folder's library and only the layers under it, is the check.
int main() { return 0; }
