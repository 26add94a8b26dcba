VARYING vec3 vColour;

void MAIN()
{
    // The colours are worked out as linear light; the screen shows them as sRGB.
    FRAGCOLOR = vec4(pow(vColour, vec3(1.0 / 2.2)), 1.0);
}
