// Linked with every object of one layer and only the layers below it: a call that reaches up a
// layer is an undefined symbol, so the build fails where the wrong include was made.
int main() {
    return 0;
}
